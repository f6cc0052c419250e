#include "model/roimodel.h"

#include "model/costmodels.h"
#include "model/savingsmodels.h"
#include "model/summarymodel.h"

#include "common/hourglass.h"
#include "common/messages.h"
#include "common/supportlibrary.h"
#include "common/trace.h"

namespace {

constexpr const char *Module = "MODEL";
constexpr int TextRestoringPrevious = 1049;
constexpr int TextLoadingDefaults = 1062;

} // namespace

RoiModel::RoiModel(RoiData &data) : m_data(data)
{
}

// Later models read the tables of earlier ones, so the order is fixed; the
// first failure stops the run.
bool RoiModel::runModels()
{
    const RoiData &in = m_data;
    RoiResults &out = m_data.results;
    return RunISStaffModel(in, out.isStaffResults) && RunMgmtTimeModel(in, out.mgmtTimeResults) &&
           RunMgmtCostsModel(in, out.mgmtCostsResults) && RunSupportModel(in, out.supportResults) &&
           RunDowntimeModel(in, out.downtimeResults) &&
           RunKellwanderCostsModel(in, out.productCostsResults) &&
           RunISStaffSavingsModel(in, out.isStaffSavingsResults) &&
           RunMgmtSavingsModel(in, out.mgmtSavingsResults) &&
           RunSupportSavingsModel(in, out.supportSavingsResults) &&
           RunDowntimeSavingsModel(in, out.downtimeSavingsResults) && RunSummaryModel(in, out.summaryResults);
}

void RoiModel::RunAllModels()
{
    Routine r(TraceLevel::Model, Module, "RunAllModels");
    HourglassScope hourglass;
    r.run([&] {
        m_lastRunSucceeded = runModels();
        if (m_lastRunSucceeded)
            SaveRollbackParms(m_data);
        else
            RollbackModel();
    });
    if (m_runFinished)
        m_runFinished();
}

void RoiModel::RollbackModel()
{
    Routine r(TraceLevel::Model, Module, "RollbackModel");
    r.run([&] {
        switch (m_rollbackState) {
        case Idle:
            m_rollbackState = RestoringLastGood;
            MsgBoxExclaim(DllLoadString(TextRestoringPrevious));
            m_data.parms = m_data.savedParms;
            RunAllModels();
            break;
        case RestoringLastGood:
            m_rollbackState = LoadingDefaults;
            MsgBoxExclaim(DllLoadString(TextLoadingDefaults));
            if (m_loadDefaults)
                m_loadDefaults(m_data); // its outcome is not looked at: the run below tells
            RunAllModels();
            break;
        default:
            break; // the defaults failed as well: the results stay as the last run left them
        }
    });
    m_rollbackState = Idle;
}
