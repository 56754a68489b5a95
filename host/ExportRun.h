#pragma once

#include "HostOptions.h"

namespace host {

class PluginLoader;

// Exit statuses of an unattended run.
inline constexpr int exportWritten = 0;
inline constexpr int exportNotWritten = 1;

// Has the plug-in write its report to the file `options` name, with their
// filters and the company `company` (0: all), once its messages go to
// stderr (see routeMessagesToStderr) and it holds the host's connection.
// Shows a progress line on stderr while a long run lays its pages out; an
// interrupt (Ctrl+C) or a termination request stops the run, leaving no
// file. Returns exportWritten when the file was written, else
// exportNotWritten with the reason on stderr.
int exportReport(PluginLoader& plugin, const ExportOptions& options, int company);

// The plug-in's message boxes written to stderr instead; false when the
// plug-in cannot be driven without a person (said on stderr).
bool routeMessagesToStderr(PluginLoader& plugin);

}  // namespace host
