# The built-in resources, looked up in the table the build generates.
kestravo_platform_piece(kestravo_platform_resource_table ${CMAKE_CURRENT_LIST_DIR})
