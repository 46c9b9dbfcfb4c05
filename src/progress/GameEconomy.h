#pragma once
// The wallet's operations. Balances live only in the settings store: every
// operation reads the stored balance (absent: 0) and writes any change straight
// back. Nothing here checks before subtracting; a purchase checks first.
#include "platform/reflect/ComponentType.h"

namespace ridgeline {

class GameEconomy : public rl::Component {
    RL_COMPONENT(GameEconomy)
public:
    static inline rl::Ref<GameEconomy> instance;
    // Adding stars stops here; a sum past it leaves the balance unchanged.
    static constexpr int StarLimit = 105;

    void AddCash(int c);
    void SubtractCash(int c);
    bool CheckRequiredCash(int c) const;
    void AddMedal(int m);
    void SubtractMedal(int m);
    bool CheckRequiredMedal(int m) const;
    void AddStar(int s);
    void SubtractStar(int s);
    bool CheckRequiredStar(int s) const;
    void AddGrenade(int g);
    void SubtractGrenade(int g);
    bool CheckRequiredGrenade(int g) const;
    void AddArmor(int a);
    void SubtractArmor(int a);
    bool CheckRequiredArmor(int a) const;

    static void reflect(rl::TypeBuilder<GameEconomy>& t) {
        t.op("AddCash", &GameEconomy::AddCash)
            .op("SubtractCash", &GameEconomy::SubtractCash)
            .op("CheckRequiredCash", &GameEconomy::CheckRequiredCash)
            .op("AddMedal", &GameEconomy::AddMedal)
            .op("SubtractMedal", &GameEconomy::SubtractMedal)
            .op("CheckRequiredMedal", &GameEconomy::CheckRequiredMedal)
            .op("AddStar", &GameEconomy::AddStar)
            .op("SubtractStar", &GameEconomy::SubtractStar)
            .op("CheckRequiredStar", &GameEconomy::CheckRequiredStar)
            .op("AddGrenade", &GameEconomy::AddGrenade)
            .op("SubtractGrenade", &GameEconomy::SubtractGrenade)
            .op("CheckRequiredGrenade", &GameEconomy::CheckRequiredGrenade)
            .op("AddArmor", &GameEconomy::AddArmor)
            .op("SubtractArmor", &GameEconomy::SubtractArmor)
            .op("CheckRequiredArmor", &GameEconomy::CheckRequiredArmor);
    }

protected:
    void onCreate() override;
};

} // namespace ridgeline
