#pragma once

#include "ui/popups/PopBase.h"

namespace quorin {

class Text;
struct GetVersionInfo;

/// Its controls look after themselves.
class Pop_Settings : public PopBase {
private:
    void Opened() override;
    void Closed() override;
};

/// A page of tips.
class Pop_GameMiJi : public PopBase {
public:
    static Ref<Pop_GameMiJi> Open();
};

/// Asks the player to go online, and stays until trusted time is known.
class Pop_SyncTime : public PopBase {
private:
    void Opened() override { StartRoutine(CloseWhenSynced()); }
    Routine CloseWhenSynced();
};

/// Announces a new version in the version service's own words.
class Pop_VersionUpdate : public PopBase {
public:
    /// Closes when there is nothing to announce.
    void SetPop(const GetVersionInfo* info);
    void OnClickButton();

private:
    FIELDS(m_Title, m_Content)

    Ref<Text> m_Title;
    Ref<Text> m_Content;
};

/// Holds a `MoreGameButton` for each of our other games that the build lists.
class Pop_MoreGame : public PopBase {};

/// Opens the address that has this button's position among its siblings.
class MoreGameButton : public Component {
public:
    void OnClick();
};

} // namespace quorin
