// An analysis from disk: the ROI data file (or the common file it belongs to)
// holds anything, and Open reads every record from it.
#include "fuzz/fuzzsupport.h"
#include "model/analysisfiles.h"
#include "model/changeddataflag.h"

#include "common/intl.h"
#include "features/featuredata.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace fuzzsupport;
    // Input that names itself a common file is one, beside a plain data file.
    const QByteArray input = bytesOf(data, size);
    const bool intoCommonFile = input.contains("AppName=Quorle Common File");
    const QString common = scene().write(
        QStringLiteral("FUZZ.QJL"),
        intoCommonFile
            ? input
            : QByteArray("[General]\r\nAppName=Quorle Common File\r\n[PLUXO]\r\nFile=FUZZ.QVR\r\n"));
    scene().write(QStringLiteral("FUZZ.QVR"),
                  intoCommonFile ? QByteArray("[General]\r\nAppName=PLUXO\r\n") : input);

    RoiData roi;
    FeatureData features;
    IntlSettings intl = IntlSettings::defaults();
    AnalysisFileState state;
    PlainChangedDataFlag changed;
    AnalysisSession session{{roi, features, intl, state.kinds, {}}, state, changed, {}};
    const OpenOutcome outcome = FileOpenAnalysis(session, AnalysisKind::ReturnOnInvestment, common);
    // A refused file never stays the current file.
    require(outcome == OpenOutcome::Loaded || state.untitled);
    return 0;
}
