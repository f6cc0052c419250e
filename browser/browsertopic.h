#pragma once

#include <QString>

#include <cstdint>

// One topic of a browser subject: one entry of its tree file, in file order.
struct BrowserTopic {
    QString Caption;       // the tree item's text and the topic's title
    int16_t Level = 1;     // depth in the tree, 1 = top level
    int16_t PictureNo = 0; // picture p of the tree's table; p + 1 when selected
    QString FileStem;      // the topic's text file in the subject's directory, without extension

    bool operator==(const BrowserTopic &) const = default;
};
