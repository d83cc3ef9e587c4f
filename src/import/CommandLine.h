#pragma once
// The positional command-line arguments with which the back office starts the program in batch mode.
// Positions count from 1 over every argument (the switches "-d" and "-sql" may stand among them).
#include "core/MainDM.h"

#include <QStringList>
#include <algorithm>

namespace import {

struct CommandLine {
    explicit CommandLine(QStringList arguments) : args(std::move(arguments)) {}
    // The arguments after the program's name, read before QApplication removes its own options from argv.
    static CommandLine fromRaw(int argc, const char* const* argv)
    {
        QStringList arguments;
        for (int i = 1; i < argc; ++i)
            arguments << QString::fromLocal8Bit(argv[i]);
        return CommandLine(std::move(arguments));
    }

    QString at(int position) const { return position >= 1 && position <= args.size() ? args[position - 1] : QString(); }
    // Arguments other than the switches, which change the log only: a start with switches alone takes its
    // databases from the settings file, as one without arguments.
    bool hasPositionalArguments() const
    {
        return std::any_of(args.begin(), args.end(), [](const QString& a) { return !core::TmDM::isSwitch(a); });
    }
    // Batch mode is asked for when argument 9 (the shop server) is not empty.
    bool asksForBatchMode() const { return !at(9).isEmpty(); }

    QString serverType() const { return at(3); }
    QString backOfficeServer() const { return at(4); }
    QString backOfficeDatabase() const { return at(5); }
    QString securityType() const { return at(6); }
    QString shopServer() const { return at(9); }
    QString shopDatabase() const { return at(10); }
    QString sectionId() const { return at(11); }

    QStringList args;
};

} // namespace import
