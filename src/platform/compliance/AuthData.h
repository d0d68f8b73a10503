#pragma once

#include <cstdint>
#include <string>

/// The player's answers to the compliance flow, kept in the preferences. Name and ID number are stored
/// enciphered.
namespace quorin::AuthData {

bool IsAgreement();
/// A number above 0 gives consent.
void SaveAgreement(std::string status);

bool IsAuthenticated();
/// Records consent and a verified identity, after which analytics may start.
void SaveAuthentication(const std::string& name, const std::string& idNumber);
/// The same with a placeholder adult, for a player whom a store has verified itself.
void SaveAuthentication();
void SaveAuthenticationSuc();

std::string GetName();
std::string GetIDNumber();
/// The real-name service's identifier of the player; empty until it has verified him.
std::string GetPi();
void SavePi(std::string pi);

/// Whether the identity file has been looked for in the cloud on this installation.
bool IsGetCosUser();
void SaveGetCosUserState();

} // namespace quorin::AuthData
