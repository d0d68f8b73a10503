#pragma once

#include "ui/popups/PopBase.h"
#include "ui/root/UIManager.h"

#include <string>

namespace quorin {

class Image;
class Text;

/// The poster of a milestone. It makes way for a tutorial that starts while it is open.
class Pop_PopupEvent : public PopBase, public PopupEventPoster {
public:
    void SetID(const std::string& targetID) override;
    const std::string& GetReadID() const { return ReadID_; }

private:
    FIELDS(Topic_, Content_, PosterImage_)

    void Opened() override;
    void Closed() override;
    void CloseIfGuiding();

    Ref<Text> Topic_;
    Ref<Text> Content_;
    Ref<Image> PosterImage_;
    std::string ReadID_;
};

} // namespace quorin
