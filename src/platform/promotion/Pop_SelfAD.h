#pragma once

#include "engine/scene/Component.h"

namespace quorin {

class DownloadedImage;
class Text;
struct HttpRet;

struct PromotedApp {
    std::string AppName;
    std::string ImageUrl;
    std::string DownUrl;
};

/// Promotes another of our apps, on the compliance overlay.
class Pop_SelfAD : public Component {
public:
    /// Opens a few seconds after the player has been authenticated.
    static void OpenSelfAD(PromotedApp app);

    void Btn_DownApp();
    void Btn_Close();

private:
    FIELDS(m_AppName, m_AdImage)

    static Routine OpenWhenAuthenticated(PromotedApp app);
    void SetData(const PromotedApp& app);
    void OnPictureArrived(const HttpRet& reply);

    Ref<Text> m_AppName;
    Ref<DownloadedImage> m_AdImage;
    std::string m_DownUrl;
};

} // namespace quorin
