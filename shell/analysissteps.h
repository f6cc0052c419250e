#pragma once

#include "model/analysisfiles.h"

#include <QString>

struct Session;

// The model's steps of the file commands, as the shell runs them between its
// dialogs and windows. The program runs the model's own; tests give a fake.
class AnalysisSteps
{
public:
    virtual ~AnalysisSteps() = default;
    virtual bool loadDefaultParameters() = 0;
    virtual NewOutcome fileNew(AnalysisKind kind, const NewAnalysisSteps &steps) = 0;
    virtual OpenOutcome fileOpen(AnalysisKind kind, const QString &path) = 0;
    virtual SaveOutcome fileSave() = 0;
    virtual SaveOutcome fileSaveAs(const QString &path) = 0;
};

// The model's steps over the session's analysis.
class ModelAnalysisSteps : public AnalysisSteps
{
public:
    explicit ModelAnalysisSteps(Session &session) : m_session(session) {}

    bool loadDefaultParameters() override;
    NewOutcome fileNew(AnalysisKind kind, const NewAnalysisSteps &steps) override;
    OpenOutcome fileOpen(AnalysisKind kind, const QString &path) override;
    SaveOutcome fileSave() override;
    SaveOutcome fileSaveAs(const QString &path) override;

private:
    Session &m_session;
};
