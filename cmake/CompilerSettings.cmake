# One interface target that carries the language level, warnings and Qt
# strictness for every target of the project.
add_library(velkora_settings INTERFACE)
target_compile_features(velkora_settings INTERFACE cxx_std_20)
target_compile_definitions(velkora_settings INTERFACE
    QT_NO_CAST_FROM_ASCII
    QT_NO_CAST_TO_ASCII
    QT_NO_URL_CAST_FROM_STRING
    QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
    QT_NO_FOREACH)
if(MSVC)
    target_compile_options(velkora_settings INTERFACE /W4 /utf-8)
else()
    target_compile_options(velkora_settings INTERFACE -Wall -Wextra -Wpedantic)
endif()

option(VELKORA_SANITIZE "Build with address and undefined-behaviour sanitizers" OFF)
if(VELKORA_SANITIZE AND NOT MSVC)
    target_compile_options(velkora_settings INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                      -fno-sanitize-recover=undefined)
    target_link_options(velkora_settings INTERFACE -fsanitize=address,undefined)
endif()
