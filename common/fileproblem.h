#pragma once

#include "platform/core/regularfile.h"

#include <QString>

// What the user is told about a file a reader could not take: the file and why,
// in one sentence. limit is the size the reader refused the file beyond.
QString FileProblemText(const QString &path, regularfile::Refusal refusal,
                        qint64 limit = regularfile::kReadLimit);

// Shows that sentence (exclamation box); nothing for a file that was read.
void ReportFileProblem(const QString &path, regularfile::Refusal refusal,
                       qint64 limit = regularfile::kReadLimit);

// The sentence for a file that is there but cannot be taken: refused by the
// regular-file guard, or written in UTF-16, which reads as nothing. Empty for a
// file that reads, and for one that is not there.
QString UnusableFileText(const QString &path, qint64 limit = regularfile::kReadLimit);
// The same for what a reader already got from the file at path.
QString UnusableFileText(const QString &path, const regularfile::Contents &read,
                         qint64 limit = regularfile::kReadLimit);
