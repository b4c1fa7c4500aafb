#pragma once
// Puts the progress record's currencies and level progress into the run report
// (--report): "record" {carrots, coins, completedLvls, starsCollected, best_Times}.
// Lives across scenes, so the report holds the record whatever scene a run ends in.
#include "engine/Component.h"


class RecordReport : public eng::Component {
public:
    static RecordReport* Instance;

    // Makes the long-lived one if there is none yet.
    static void ensure();

    void onCreate() override;
    void onDestroy() override;

private:
    int m_report = 0;
};
