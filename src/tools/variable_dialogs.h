// The RIPscrip host variables: a variable defined with its question (1D) and a
// query of variables sent to the host (the Query command).
#pragma once

#include <string>

namespace tools {

void defineVariable();  // Alt-9: stores 1D
void queryVariable();   // Alt-0: stores the Query command

// The definition text "name,width:question?default"; ",width" and "?default"
// are left out when empty.
std::string definitionText(const std::string& name, const std::string& width, const std::string& question,
                           const std::string& defaultAnswer);
// Empty when the name is 1 to 12 letters, digits and underscores; else why not.
std::string variableNameProblem(const std::string& name);

}  // namespace tools
