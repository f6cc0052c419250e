#pragma once

#include <QDialog>

struct Session;

// The About window: version, support and information texts, notices, disclaimer.
class AboutDialog : public QDialog
{
    Q_OBJECT
public:
    AboutDialog(const Session &session, QWidget *frame);

    static constexpr int kHelpContext = 17;
};
