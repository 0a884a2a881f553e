#pragma once

#include "engine/scene/component.h"

class Text;

/// The label that counts down a running ad-free period, and hides itself when it is over.
class TempRemoveAdsTimer : public Component {
public:
    static void Describe(Schema<TempRemoveAdsTimer>& schema);

    /// Shows the label while a period runs.
    void SetTimer();

private:
    void Update(float seconds) override;

    Ref<Text> textTimer;
    float timeout = -1;
};
