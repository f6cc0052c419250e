#pragma once

// The words of a PDF file with their boxes as pdftotext -bbox reads them
// (poppler-utils), page by page, in points from the top-left corner.

#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

struct PdfWord {
    int page = 0; // from 1
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    QString text;

    QRectF box() const { return QRectF(QPointF(xMin, yMin), QPointF(xMax, yMax)); }
};

// Whether pdftotext is installed.
bool havePdfToText();
// Nothing when pdftotext is missing or cannot read the file.
QList<PdfWord> pdfWords(const QString &pdf);
// The pairs of words on one page whose boxes overlap (shrunk by a little so
// that neighbours touching at an edge do not count), as "a / b" texts.
QStringList overlappingWords(const QList<PdfWord> &words);
