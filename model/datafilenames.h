#pragma once

// The names of the data files that a save of a common file writes. A data file
// belongs to one common file: a save never writes a data file that another
// common file in the same directory names, whatever either is called. A common
// file may have been copied or renamed outside the program, so its key File can
// name the data file of another analysis. A save first writes the new data file
// under an interim name ("<stem>.~<n>.QVR") that the common file names until the
// data file is in its place, so that a save cut short leaves a common file and a
// data file that belong together.

#include <QSet>
#include <QString>

// The stem the data files of commonFile are named after: its name without a
// final ".QJL" (in any case), else its whole name, dots and all. "Acme 1.0" and
// "Acme 1.1" have stems of their own, and so have OTHER.JOB and OTHER.QJL.
QString DataFileStem(const QString &commonFile);

// True when file holds a common file: a regular file (not a link: a link's data
// files lie beside the file it leads to) of at most a megabyte with a tool
// section whose key File names a plain file name. Whatever the file is called.
bool HoldsCommonFile(const QString &file);

// The data files that the other common files of a directory name: every tool
// section's File key of every file there that holds a common file, except the
// common file itself (which need not exist yet). Read once, asked many times.
class OtherAnalyses
{
public:
    explicit OtherAnalyses(const QString &commonFile);

    // True when another common file names name (a plain file name, without
    // regard to case).
    bool names(const QString &name) const;
    // "<stem>.<ext>" (the stem of DataFileStem), or when another common file
    // names that or taken holds it, the first free "<stem>_<n>.<ext>".
    QString freeDataFileName(const QString &ext, const QSet<QString> &taken = {}) const;
    // The ROI data file's free name: freeDataFileName with QVR.
    QString savedDataFileName() const;
    // A free interim name for the next data file: "<stem>.~<n>.QVR", not
    // currentDataFile and named by no other common file.
    QString interimDataFileName(const QString &currentDataFile) const;
    // Removes what a save cut short left behind (see RemoveLeftoverFiles).
    void removeLeftoverFiles() const;

private:
    QString m_commonFile;
    QSet<QString> m_named; // in lower case
};

// The data file name (without directory) that a save of commonFile writes: the
// free name for the ROI data file (OtherAnalyses::freeDataFileName with QVR).
QString SavedDataFileName(const QString &commonFile);

// A free interim name (without directory) for commonFile's next data file: not
// currentDataFile and named by no other common file.
QString InterimDataFileName(const QString &commonFile, const QString &currentDataFile);

// True when a common file in commonFile's directory, other than commonFile
// itself, names name (a plain file name, without regard to case) in the File
// key of any tool section.
bool NamedByAnotherCommonFile(const QString &commonFile, const QString &name);

// Removes what a save of commonFile cut short left behind, and only that: its
// interim data files that neither commonFile nor another common file names, and
// the temporary files of the checked write path ("<name>.~tollmere-<random>.tmp") of the
// common file, of the data files it names and of those a save of it writes.
void RemoveLeftoverFiles(const QString &commonFile);
