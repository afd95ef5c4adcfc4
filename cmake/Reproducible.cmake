# The same source gives the same programs wherever it is unpacked and
# built: the compiler writes the source and build folders into the debug
# information and into __FILE__ as relative paths ("." and "build"), as
# Debian's own builds do. The build folder comes second: where it lies
# inside the source, its longer prefix is the one that applies. The debug
# build keeps the real paths for the debugger.
set(kestravo_prefix_maps -ffile-prefix-map=${CMAKE_SOURCE_DIR}=. -ffile-prefix-map=${CMAKE_BINARY_DIR}=build)
add_compile_options("$<$<NOT:$<CONFIG:Debug>>:${kestravo_prefix_maps}>")
