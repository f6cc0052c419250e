#pragma once

#include "features/featuredata.h"
#include "features/featurefile.h"

#include <initializer_list>

// Builds a feature list in memory as loading would leave it: views from a tab
// caption list, features in rows 1.. of their views, a closing row after them.
struct FeatureSeed {
    int view;
    const char *name;
    int16_t importance;
    double primary;
    double other;
};

inline FeatureData buildFeatureList(const QString &tabCaption, std::initializer_list<FeatureSeed> seeds,
                                    const QString &primary = QStringLiteral("Kellwander"),
                                    const QString &other = QStringLiteral("Vantry NetControl"))
{
    FeatureData data;
    data.views = splitTabCaption(tabCaption);
    data.tabCaption = tabCaption;
    data.viewCount = int16_t(data.views.size());
    data.summaryView = data.viewCount;
    data.primaryProduct = primary;
    data.otherName = other;
    data.features.assign(size_t(data.viewCount), FeatureViewRows{});
    std::vector<int> used(size_t(data.viewCount), 0);
    for (const FeatureSeed &s : seeds) {
        FeatureEntry &row = data.features.at(size_t(s.view)).at(size_t(++used.at(size_t(s.view))));
        row.Name = QString::fromUtf8(s.name);
        row.Importance = s.importance;
        row.Primary = s.primary;
        row.Other = s.other;
        row.Benefit = row.Name + QStringLiteral(" helps");
        row.Tab = int16_t(s.view);
    }
    for (int v = 1; v < data.viewCount; ++v) {
        if (used[size_t(v)] < MAX_FEATURE_ROWS)
            data.features[size_t(v)][size_t(used[size_t(v)] + 1)] = makeClosingRow(int16_t(v), 0);
    }
    return data;
}

// The names of view v's rows up to the first unused one, closing row included.
inline QStringList rowNames(const FeatureData &data, int v)
{
    QStringList names;
    for (int r = 1; r <= MAX_FEATURE_ROWS && !data.features.at(size_t(v))[size_t(r)].Name.isEmpty(); ++r)
        names << data.features.at(size_t(v))[size_t(r)].Name;
    return names;
}
