#pragma once

#include <iosfwd>
#include <string>

namespace dg {

// The operator command: `dungeon-guild backend [--db PATH] COMMAND ...` writes the local backend's
// database the way the operator of a hosted service would (title data, account flags, grants,
// presents, the server clock). argv[0] is the word "backend"; what follows is the command.
// Returns 0 on success, 1 when the command failed, 2 on a usage error.
int RunBackendTool(int argc, char** argv);
int RunBackendTool(int argc, char** argv, std::ostream& out, std::ostream& err);

// Where the backend database lives unless --db says otherwise: the game's own, in its data
// folder ($XDG_DATA_HOME/dungeon-guild, else ~/.local/share/dungeon-guild).
std::string DefaultBackendDatabasePath();

}  // namespace dg
