#pragma once

#include "core/base/GameBase.h"
#include "core/base/ISetData.h"

#include <string>

namespace quorin {

class DecorationPicture;
class IGoodsConfig;
class Image;
class Text;

/// Heads a purchase popup with the name and the description of what it sells.
class InfoBoard : public GameBase, public ISetData {
protected:
    /// False, with an error, for no row.
    bool Describe(const IGoodsConfig* row);

private:
    FIELDS(IconName_, IconIntroduce_)

    OptionalRef<Text> IconName_;
    OptionalRef<Text> IconIntroduce_;
};

class HalldecInfoBorad : public InfoBoard {
public:
    void SetID(const std::string& targetID) override;

private:
    FIELDS(Icon_)

    OptionalRef<DecorationPicture> Icon_;
};

class PCGameInfoBorad : public InfoBoard {
public:
    void SetID(const std::string& targetID) override;

private:
    FIELDS(Icon_)

    OptionalRef<Image> Icon_;
};

} // namespace quorin
