#pragma once

// Every parameter an analysis holds, by name: <record>.<field>, where the record
// is the section of the analysis files that stores it ("IS Staff", "Part 2",
// "Company", "Intl", "Feature 3.7") and the field its key. One fixed order:
// [General], [Intro], the data file's numeric sections in writing order, the
// catalogue, the licence parts, the customer, the features, the international
// settings with the exchange rate. The same names set a field from text.

#include "model/roidata.h"

#include <QString>

#include <functional>
#include <string>
#include <vector>

struct FeatureData;
struct IntlSettings;

class ParameterFields
{
public:
    ParameterFields(RoiData &roi, FeatureData &features, IntlSettings &intl);

    // One line per field: <record>.<field>=<value>, numbers in their shortest
    // round-trip form, flags as "true" or "false".
    std::string print() const;

    // Sets the named field from text; "Part <n+1>.<field>" adds a part. False,
    // with error set, for an unknown name or a value that does not fit the field.
    bool set(const QString &name, const QString &value, QString &error);

private:
    struct Field {
        QString name;
        std::function<QString()> get;
        std::function<bool(const QString &)> set;
    };
    std::vector<Field> fields() const;

    RoiData &m_roi;
    FeatureData &m_features;
    IntlSettings &m_intl;
};
