#pragma once

#include "browser/treefilereader.h"

#include <QString>

#include <optional>

// An opened tree file: its path and, while it is open, where reading stands.
struct BrowserFile {
    QString Path;
    std::optional<TreeFileReader> reader;

    bool isOpen() const { return reader.has_value(); }
    void close() { reader.reset(); }
};
