#pragma once
// The player's gold, "#,##0"; rewritten from the wallet whenever the counter is enabled.
#include "Scripts/UI/TextCounter/TextCounterListener.h"

class GoldTextCounterListener : public TextCounterListener {
public:
    void onEnable() override;
    void setCount(double count) override;
};
