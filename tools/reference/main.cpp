// Writes the reference of every component to standard output. With --check FILE, it writes
// nothing and fails when FILE is not what it would write.

#include <fstream>
#include <iostream>
#include <sstream>
#include <string_view>

#include "engine/scene/component_reference.h"

namespace {

int Check(const char* path, const std::string& page) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream written;
    written << file.rdbuf();
    if (!file || written.str() != page) {
        std::cerr << path << " is out of date: run tools/component-reference\n";
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string page = engine::WriteComponentReference();
    if (argc == 3 && std::string_view(argv[1]) == "--check") {
        return Check(argv[2], page);
    }
    if (argc != 1) {
        std::cerr << "usage: component-reference [--check FILE]\n";
        return 2;
    }
    std::cout << page;
    return 0;
}
