#pragma once

#include "screens/hud/FuncButton.h"

#include <string>

namespace quorin {

/// Keeps the button on its node locked until the cafe has members enough.
class FuncButtonUnlockByVIP : public Component {
public:
    /// Only the first call counts. `languageFormat1` is the id of the refusal, with a place for the need.
    void Init(std::int64_t needVIP, std::string languageFormat1);
    bool IsUnlock(bool showMessage) const;

private:
    FIELDS(m_ShowWhenLocking)

    void OnEnable() override;
    void OnDisable() override;
    void Refresh() const;

    Ref<Node> m_ShowWhenLocking;
    std::int64_t m_Need = 0;
    std::string m_LanguageFormat1;
    bool isInted = false;
};

class FuncButton_Bag : public FuncButton<FuncButton_Bag> {
public:
    void OnClickButton() override;

private:
    void OnStart() override;
};

} // namespace quorin
