#pragma once

// The customer section [Company] that the common analysis file, the ROI data
// file and the feature benefit file all carry.

#include "model/parameters.h"

#include <QString>

#include <span>

inline constexpr auto CUSTOMER_SECTION = "Company";

// One key of [Company] and the field it holds.
struct CustomerKey {
    const char *key;
    QString &(*field)(CustomerInfo &);
};

// The keys of [Company] in the order they are written.
std::span<const CustomerKey> CustomerKeys();

// Reads [Company] of file into customer. Missing keys read as empty, except the
// first "prepared by" line, which falls back to the maker's name.
void CustomerLoadParameters(CustomerInfo &customer, const QString &file);

// Writes customer to [Company] of file; false when a key could not be written.
bool CustomerSaveParameters(const CustomerInfo &customer, const QString &file);
