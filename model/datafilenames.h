#pragma once

// The names of the ROI data file that a save of a common file writes. A common
// file may have been copied or renamed outside the program, so its key File can
// name the data file of another analysis; a save never writes a data file that
// another common file in the same directory names. A save first writes the new
// data file under an interim name ("<stem>.~<n>.QVR") that the common file names
// until the data file is in its place, so that a save cut short leaves a common
// file and a data file that belong together.

#include <QString>

// The data file name (without directory) that a save of commonFile writes: the
// stem's own "<stem>.QVR", or, when another common file names that, the first
// "<stem>_<n>.QVR" that no other common file names.
QString SavedDataFileName(const QString &commonFile);

// A free interim name (without directory) for commonFile's next data file: not
// currentDataFile and named by no other common file.
QString InterimDataFileName(const QString &commonFile, const QString &currentDataFile);

// True when a common file in commonFile's directory, other than commonFile
// itself, names name (a plain file name, without regard to case) in its
// [PLUXO] File key.
bool NamedByAnotherCommonFile(const QString &commonFile, const QString &name);

// Removes the interim data files of commonFile's stem that neither commonFile
// nor another common file names: what a save cut short left behind.
void RemoveStaleInterimFiles(const QString &commonFile);
