#pragma once

#include "config/subbranch/SubbranchEnums.h"

#include <optional>
#include <string>

namespace quorin {

class GameDriver;

/// The steady player's visits to the chain stores, all by taps, once their tutorials are behind him: on the
/// flagship of the newest city he collects what the floors made, opens a shut floor that his reputation
/// pays for, builds an empty one, raises the cheapest floor that his diamonds pay for and puts his idle
/// managers on floors that have none; he takes the day's free hires, raises the managers whose shards and
/// diamonds he has and buys the luxuries that his diamonds pay for. On the rivals' map he duels the next
/// rival with the managers whose attributes beat its rivals', once they can take the duel, buys what he has
/// beaten, and plays the talent fair for shards. With every rival of a city bought he buys the next city's
/// flagship, on that very visit if his diamonds cover it.
class ChainPlayer {
public:
    explicit ChainPlayer(GameDriver& game) : m_Game(game) {}

    /// One visit from the hall, if it is time for one; back in the hall after. False if he went nowhere.
    bool Visit(double now);

    /// What he holds in the chain that a purchase adds to: each city, its floors and their levels, the
    /// rivals bought, the managers and their levels.
    static std::string Holdings();
    /// The same in a few words: floors built, their levels added up, rivals bought, managers hired and their
    /// levels added up.
    static std::string Summary();
    /// Shard cards wait for a pick and new shards to be collected (never doubled by an advert): taps the way
    /// on, if one of them is shown.
    static bool TakeWayOut(GameDriver& game);
    /// Whether he starts the talent fair of a city now, by what its screen shows: an attempt and the stamina
    /// for it, managers enough for its rivals, and either a line-up that beats them at the worst of the
    /// fair's draw or all its attempts full, so that the next one to come back would be lost.
    static bool WouldPlayFair(SubbranchCityOrderInMapEnum city);
    /// The rival store of his newest city that he last passed by because his line-up would lose its duel, and
    /// the rounds that the line-up should win (a round of unknown kind by the share of its kinds); empty
    /// once he takes it on or has beaten it.
    const std::string& Waiting() const { return m_Waiting; }

private:
    bool GoToCity(SubbranchCityOrderInMapEnum city);
    bool BuyNextCity(SubbranchCityOrderInMapEnum city);
    /// A visit's round of the city's flagship and rivals' map: floors, hires, managers, the market, rivals.
    void Tend(SubbranchCityOrderInMapEnum city);
    void GrowFloors(SubbranchCityOrderInMapEnum city);
    /// Raises floors as the visit's rule allows.
    void RaiseFloors(SubbranchCityOrderInMapEnum city);
    /// Whether he holds more than his reserve, and a floor that it would raise.
    static bool HasSurplus(SubbranchCityOrderInMapEnum city);
    void PlaceManagers(SubbranchCityOrderInMapEnum city);
    void RaiseManagers(SubbranchCityOrderInMapEnum city);
    void HireFree();
    void BuyAssets(SubbranchCityOrderInMapEnum city);
    void TakeOnRivals(SubbranchCityOrderInMapEnum city);
    void PlayFair(SubbranchCityOrderInMapEnum city);
    void Duel(bool fair);
    void SendLineUp();
    void Hire();
    void Leave();
    void CloseAll();

    GameDriver& m_Game;
    double m_NextVisit = 0;
    double m_NextHire = 0;
    /// The floor levels bought on this round of a city.
    int m_FloorLevels = 0;
    std::string m_Waiting;
};

} // namespace quorin
