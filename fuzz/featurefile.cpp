// FEATURE.DAT and the feature benefit files: the feature list and its views from
// any file, and what is saved of it loads again.
#include "features/featurefile.h"
#include "fuzz/fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace fuzzsupport;
    const QString file = scene().write(QStringLiteral("FEATURE.DAT"), bytesOf(data, size));
    FeatureData features;
    LoadFeatures(features, file);
    require(features.viewCount >= 1);

    const QString saved = scene().path(QStringLiteral("SAVED.QVB"));
    QFile::remove(saved);
    if (SaveFeatures(features, saved)) {
        FeatureData again;
        LoadFeatures(again, saved);
        require(again.viewCount == features.viewCount);
    }
    return 0;
}
