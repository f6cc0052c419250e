#pragma once

#include <QString>

class QFrame;
class QHBoxLayout;
class QLabel;
class QPixmap;
class QWidget;

// The pieces with which the about box and the splash screen name the program.
namespace programlabels {

// A word-wrapped label of the given object name.
QLabel *label(QWidget *parent, const char *name, const QString &text);
// A sunken line between two parts.
QFrame *line(QWidget *parent);
// The logo ("imgLogo") beside the program's name ("lblAppName") in bold type,
// `scale` times the usual size; the name takes the width that is left.
QHBoxLayout *heading(QWidget *parent, const QPixmap &logo, const QString &title, qreal scale);
// "Version" and the program's version ("lblVersion").
QLabel *version(QWidget *parent, const QString &version);

} // namespace programlabels
