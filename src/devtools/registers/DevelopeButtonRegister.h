#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// Makes a register known to the developer panel, which creates one of it when it builds its pages.
#define REGISTER_DEV_BUTTONS(Class)                                                                          \
    [[maybe_unused]] static const bool kDevButtons##Class = ::quorin::DevelopeButtonRegister::Enlist(        \
        #Class,                                                                                              \
        []() -> std::unique_ptr<::quorin::DevelopeButtonRegister> { return std::make_unique<Class>(); });

namespace quorin {

/// One feature's cheats on the developer panel, under a folder of its own.
class DevelopeButtonRegister {
public:
    using Factory = std::unique_ptr<DevelopeButtonRegister> (*)();

    virtual ~DevelopeButtonRegister() = default;
    virtual void Init() = 0;
    /// Lower runs first.
    virtual int index() const = 0;

    /// Filled before main runs, in the order of the class names so that nothing hangs on the linker.
    static bool Enlist(std::string_view name, Factory factory);
    /// One of every register, in ascending index.
    static std::vector<std::unique_ptr<DevelopeButtonRegister>> CreateAll();

protected:
    /// A '/'-separated path under the root page; empty for the root page itself.
    virtual std::string foldRoot() const = 0;

    std::string PathCombine(std::string_view subPath) const;
    static std::pair<std::string, std::string> SplitPath(std::string_view origin);

    void AddDelegateButton(std::string_view subPath, std::function<void()> onClick) const;
    /// The caption follows the function; the page is fixed by its first result.
    void AddDelegateButton(std::function<std::string()> setLabelText, std::function<void()> onClick) const;
    void AddLabel(std::string_view subPath, std::function<std::string()> setLabelText) const;
    void AddDelegateButtonWithLabel(std::string_view subPath, std::function<std::string()> labelSet,
                                    std::function<void()> onClick) const;
    void AddInput(std::string_view subPath, std::function<void(const std::string&)> onInputComplete) const;

    /// A switch's state as a word in the tester's language.
    static std::string OnOff(bool flag);
    /// A switch's caption (a text id) and its state, as one line in the tester's language.
    static std::string FlagLine(std::string_view captionID, bool flag);
};

} // namespace quorin
