#pragma once

#include <string>

#include "engine/base/Callback.h"

namespace quorin {
class Node;
}

/// What the law asks before play: consent to the privacy terms, a verified identity, and the hours in
/// which a minor may play. Its popups have an overlay of their own, which needs no screen manager.
namespace quorin::Authentication_Flow {

void Init(bool isReqPermissions, const std::string& taptapClientID);
bool CheckInit();

/// Runs `endCall` once consent is on record.
void ShowPrivacyPop(Callback<> endCall);
/// Runs `endCall` once the player is admitted. `showQuickService` offers him an identity on record.
void ShowAuthenticationPop(Callback<> endCall, bool showQuickService);
/// Explains the age rating. An empty text leaves the popup's own.
void OpenAgeTip(const std::string& text);
/// A floating message; nothing before the flow is initialised.
void ShowMsg(const std::string& text);

/// Puts a popup on the overlay, which it builds if need be.
void AddChild(Node& popup);
/// Destroys a popup, and the overlay with its last one.
void RmoveChild(Node& popup);
/// Instantiates a template and puts it on the overlay.
Node& OpenChild(const std::string& templateName);

/// False in the channel whose store vouches for its players: the game never runs the flow there, so
/// `isAuth` stays false and must hold nothing back.
bool IsInUse();
bool isAuth();
/// A missing or malformed ID number counts as a minor's.
bool isNonage();
/// Whether this is the overseas build, which asks for neither consent nor identity.
bool IsEn();
bool isTapTapInstalled();

} // namespace quorin::Authentication_Flow
