#pragma once

#include "ui/popups/PopBase.h"

namespace quorin {

class Text;

/// Tells that the cloud save could not be fetched, shows the account for support and offers another try.
class Pop_GetCloudDataFail : public PopBase {
public:
    static Ref<Pop_GetCloudDataFail> Open(Callback<> onReTry = {});

    void Btn_ReTry();
    void Btn_CopyID();

    Callback<> OnReTry;

private:
    FIELDS(m_UserID, m_CopyBtn)

    void Opened() override;

    Ref<Text> m_UserID;
    Ref<Node> m_CopyBtn;
};

} // namespace quorin
