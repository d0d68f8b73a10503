#pragma once

namespace quorin {

class IUseGoodsOperation {
public:
    virtual ~IUseGoodsOperation() = default;
    virtual bool Use() = 0;
};

/// One use of something that the player owns: build it, call `Use` and drop it.
class BaseUseGoodsOperation : public IUseGoodsOperation {
public:
    /// True when the check passed.
    bool Use() override {
        if (!CheckUse())
            return false;
        OnUseSuc();
        if (saveData)
            SaveData();
        return true;
    }
    virtual bool CheckUse() = 0;

    bool saveData = true;

protected:
    virtual void OnUseSuc() = 0;
    virtual void SaveData() = 0;
};

} // namespace quorin
