#pragma once

#include "ui/popups/PopBase.h"

namespace quorin {

/// Lets the player choose between a new game and his cloud save.
class Pop_CheckCloudData : public PopBase {
public:
    enum class Choice { NewGame = 1, CloudSave = 2 };

    static Ref<Pop_CheckCloudData> Open();

    void Btn_NewGame() { Choose(Choice::NewGame); }
    void Btn_GetCloudData() { Choose(Choice::CloudSave); }

    Callback<Choice> OnSelectCallBack;

private:
    void Choose(Choice choice);
};

} // namespace quorin
