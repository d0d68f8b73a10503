#pragma once

#include "devtools/gui/DevGui.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quorin {
namespace Develope {

/// Anything drawn on the developer panel. Its name is its caption, and its key when a path is followed.
class IDevGUIRenderer {
public:
    virtual ~IDevGUIRenderer() = default;
    virtual const std::string& NameID() const = 0;
    virtual void OnGUI(DevGui& gui, const GuiRect& rect) = 0;
};

using ElementPtr = std::shared_ptr<IDevGUIRenderer>;

/// A page of the panel.
class IDevGUIContainer : public IDevGUIRenderer {
public:
    virtual const std::vector<ElementPtr>& GetContents() const = 0;
    virtual void AddContent(ElementPtr element) = 0;
    /// The first child of exactly that name.
    virtual ElementPtr FindChild(std::string_view nameID) const = 0;
};

class IDevGUILayoutButton : public IDevGUIRenderer {
public:
    virtual void OnClick() = 0;
};

/// A way between pages.
class IDevGUILinkerCommand {
public:
    virtual ~IDevGUILinkerCommand() = default;
    virtual void Back() = 0;
    virtual void Next() = 0;
    virtual std::shared_ptr<IDevGUIContainer> PrevPannel() const = 0;
    virtual std::shared_ptr<IDevGUIContainer> NextPannel() const = 0;
};

/// One page: a grid of equal cells, filled column by column, in a view that scrolls sideways.
class DevPannel final : public IDevGUIContainer {
public:
    explicit DevPannel(std::string nameID);

    const std::vector<ElementPtr>& GetContents() const override { return m_Contents; }
    /// An element that is on the page already is not added twice.
    void AddContent(ElementPtr element) override;
    ElementPtr FindChild(std::string_view nameID) const override;
    const std::string& NameID() const override { return m_NameID; }
    void OnGUI(DevGui& gui, const GuiRect& rect) override;

    GuiRect GetRect(int index) const;

    int btnWidth = 200;
    int btnHeight = 50;
    int perColumnShowCount = 15;
    int btnSpacing = 10;
    Vec2 scrollPos{};
    int ScrollViewY = 100;
    int ScrollViewW = 640;
    int ScrollViewH = 1138;

private:
    std::vector<ElementPtr> m_Contents;
    std::string m_NameID;
};

class BaseDevButton : public IDevGUILayoutButton {
public:
    explicit BaseDevButton(std::string nameID) : m_NameID(std::move(nameID)) {}

    const std::string& NameID() const override { return m_NameID; }
    void SetNameID(std::string nameID) { m_NameID = std::move(nameID); }
    void OnGUI(DevGui& gui, const GuiRect& rect) override;

private:
    std::string m_NameID;
};

/// A button that runs an action, with a caption that may follow a function.
class DevButtonDelegate final : public BaseDevButton {
public:
    DevButtonDelegate(std::string name, std::function<void()> onClick);
    DevButtonDelegate(std::string name, std::function<std::string()> getName, std::function<void()> onClick);

    void OnClick() override;
    void OnGUI(DevGui& gui, const GuiRect& rect) override;

private:
    std::function<void()> m_OnClick;
    std::function<std::string()> m_GetName;
};

/// Leads up to the page above, or hides the panel from the root page.
class DevButtonBack final : public BaseDevButton, public IDevGUILinkerCommand {
public:
    DevButtonBack(std::string name, std::shared_ptr<IDevGUIContainer> prevPannel);

    void OnClick() override { Back(); }
    void Back() override;
    void Next() override {}
    std::shared_ptr<IDevGUIContainer> PrevPannel() const override { return m_Prev.lock(); }
    std::shared_ptr<IDevGUIContainer> NextPannel() const override { return nullptr; }

private:
    /// Weak, as the page above owns the way down to this one.
    std::weak_ptr<IDevGUIContainer> m_Prev;
    bool m_HasPrev;
};

/// Leads down to a sub-page.
class DevButtonNext final : public BaseDevButton, public IDevGUILinkerCommand {
public:
    DevButtonNext(std::string name, std::shared_ptr<IDevGUIContainer> nextPannel);

    void OnClick() override { Next(); }
    void Back() override {}
    void Next() override;
    std::shared_ptr<IDevGUIContainer> PrevPannel() const override { return nullptr; }
    std::shared_ptr<IDevGUIContainer> NextPannel() const override { return m_Next; }

private:
    std::shared_ptr<IDevGUIContainer> m_Next;
};

/// A value that is read again on every pass.
class DevLabel final : public IDevGUIRenderer {
public:
    explicit DevLabel(std::string nameID, std::function<std::string()> getName = {});

    const std::string& NameID() const override { return m_NameID; }
    void OnGUI(DevGui& gui, const GuiRect& rect) override;
    std::string Shown() const { return m_GetName ? m_GetName() : m_NameID; }

private:
    std::string m_NameID;
    std::function<std::string()> m_GetName;
};

} // namespace Develope

/// A single-line field; its action hears every edit, each intermediate text included.
class DevInput final : public Develope::IDevGUIRenderer {
public:
    DevInput(std::string nameID, std::function<void(const std::string&)> onInputComplete);

    const std::string& NameID() const override { return m_NameID; }
    void OnGUI(DevGui& gui, const GuiRect& rect) override;
    /// What typing this text into the field does.
    void Enter(std::string text);
    const std::string& GetInput() const { return m_Input; }

private:
    std::string m_NameID;
    std::function<void(const std::string&)> onInputComplete;
    std::string m_Input;
};

} // namespace quorin
