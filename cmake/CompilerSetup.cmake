# Warnings, ccache and sanitizers for every target of the project.

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
    set(CMAKE_C_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
endif()

add_compile_options(-Wall -Wextra -Wpedantic)
# Calls inside a shared library need not allow for interposition: lets the
# compiler inline and call directly within the engine.
add_compile_options(-fno-semantic-interposition)
if(EIC_WERROR)
    add_compile_options(-Werror)
endif()

# Strict Qt: no implicit narrowing in connections, no implicit casts from ASCII.
add_compile_definitions(
    QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
    QT_NO_CAST_FROM_BYTEARRAY
    QT_USE_QSTRINGBUILDER
)

if(EIC_FUZZ)
    # Coverage for libFuzzer in every library the targets link.
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

if(EIC_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()
