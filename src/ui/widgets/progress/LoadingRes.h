#pragma once

#include "engine/scene/Node.h"

namespace quorin {

class LoadingProgressBar;

/// A loading bar that never goes back.
class LoadingRes : public Component {
public:
    /// The last one created, if any.
    static Ref<LoadingRes> Instance();

    void SetActive(bool value) { m_Obj->SetActive(value); }
    /// In percent.
    void SetVaule(float value);

private:
    FIELDS(m_ProgressBar, m_Obj)

    void OnCreate() override;

    Ref<LoadingProgressBar> m_ProgressBar;
    Ref<Node> m_Obj;
    float tempValue = 0;
};

/// Covers the screen while something is fetched.
class UILoadRes : public Component {
public:
    /// Empty until the interface is up.
    static Ref<UILoadRes> Instance();

    void Show() { GetNode().SetActive(true); }
    void Hide() { GetNode().SetActive(false); }

private:
    void OnCreate() override;
};

} // namespace quorin
