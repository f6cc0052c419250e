/*
 * Overwrites the rollback copy with the current model parameters, under trace.
 */
#include "model/roidata.h"

#include "common/trace.h"

void SaveRollbackParms(RoiData &data)
{
    Routine r(TraceLevel::Model, "MODEL", "SaveRollbackParms");
    r.run([&] { data.savedParms = data.parms; });
}
