/*
 * Shows a new customer's card with a share button that carries his name, and accompanies it with a
 * sound and a banner advert. The banner is put up on opening and taken down on closing.
 */
#include "screens/collection/Pop_NewCusEnter.h"

#include "config/people/CustomerCfgs.h"
#include "core/audio/MAudioManager.h"
#include "core/language/ToLanguage.h"
#include "engine/scene/Register.h"
#include "platform/ads/AdsPlayManager.h"
#include "save/models/DataGroups.h"
#include "screens/buttons/ShareButton.h"
#include "screens/collection/CollectionInfoBoard.h"
#include "ui/root/GuideState.h"

namespace quorin {

REGISTER_COMPONENT(Pop_NewCusEnter)
REGISTER_ACTION(Pop_NewCusEnter, Close)

void Pop_NewCusEnter::SetID(const std::string& targetID) {
    m_CollectionInfoBoard->SetID(targetID);
    if (const CusDataGroup customer(targetID); customer.IsEnable())
        m_ShareButton->SetShareInfo(ToLanguage(customer.config->NameID));
}

void Pop_NewCusEnter::Opened() {
    // During a tutorial the popup closes itself before the sound or the banner starts.
    if (IsTutorialRunning())
        return Close();
    MAudioManager::Instance().PlaySound("SoundEffect_Event");
    AdsPlayManager::Banner().ShowBanner_H5();
}

void Pop_NewCusEnter::Closed() {
    AdsPlayManager::Banner().HideBanner_H5();
}

} // namespace quorin
