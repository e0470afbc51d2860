#pragma once
// The report module through which the documents are produced.
#include <QObject>

class TfdmRave : public QObject
{
    Q_OBJECT
public:
    explicit TfdmRave(QObject *owner = nullptr);
    // File of the report project beside the program (kept for the documents).
    QString ProjectFile;
};

extern TfdmRave *fdmRave;
