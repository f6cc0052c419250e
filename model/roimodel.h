#pragma once

// Runs the eleven calculations over one analysis and keeps it calculable: when
// a calculation fails it restores the last parameters that calculated, then
// falls back to the defaults, and tells the user each time.

#include "model/roidata.h"

#include <cstdint>
#include <functional>

class RoiModel
{
public:
    // Loads the default parameters into the analysis (and takes the rollback
    // copy, as every loading of the defaults does); true when loaded.
    using DefaultsLoader = std::function<bool(RoiData &)>;
    // Called at the end of every run, failed or not; the shell makes an open
    // result window redisplay its current view.
    using RunFinished = std::function<void()>;

    explicit RoiModel(RoiData &data);

    void setDefaultsLoader(DefaultsLoader loader) { m_loadDefaults = std::move(loader); }
    void setRunFinished(RunFinished hook) { m_runFinished = std::move(hook); }

    // Fills every result table for the analysis period from the parameters.
    // After a failed calculation the tables hold the rollback's last run.
    void RunAllModels();

    // True when the eleven calculations of the last (innermost) run all succeeded.
    bool lastRunSucceeded() const { return m_lastRunSucceeded; }

    RoiData &data() { return m_data; }

private:
    bool runModels();
    void RollbackModel();

    enum RollbackState : int16_t { Idle = 0, RestoringLastGood = 1, LoadingDefaults = 2 };

    RoiData &m_data;
    DefaultsLoader m_loadDefaults;
    RunFinished m_runFinished;
    int16_t m_rollbackState = Idle;
    bool m_lastRunSucceeded = false;
};
