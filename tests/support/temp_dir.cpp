/*
 * Creates a uniquely named folder under the system's temporary directory and deletes it with its
 * contents on destruction.
 */
#include "support/temp_dir.h"

#include <cstdlib>
#include <system_error>

TempDir::TempDir() {
    std::string name = std::filesystem::temp_directory_path() / "pelgrove-test-XXXXXX";
    // `mkdtemp` replaces the X's in `name` itself.
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
    path = name;
}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}
