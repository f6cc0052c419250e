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
