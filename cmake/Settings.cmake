# Keys and deployment values. Change one with: cmake --preset release -DNAME=value
# Each reaches the code through the generated BuildSettings.h.

configure_file(${CMAKE_CURRENT_LIST_DIR}/BuildSettings.h.in ${CMAKE_BINARY_DIR}/generated/BuildSettings.h)
