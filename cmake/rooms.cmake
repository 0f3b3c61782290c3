# Lets TARGET, and whatever links it, include the headers of FOLDER as "folder/header.h". Each folder gets an
# include root of its own, so including a room that is not linked fails to compile.
function(publish_headers target scope folder)
    set(root ${PROJECT_BINARY_DIR}/include/${target})
    get_filename_component(path ${folder} ABSOLUTE)
    get_filename_component(name ${path} NAME)
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${path} ${root}/${name} SYMBOLIC)
    target_include_directories(${target} ${scope} ${root})
endfunction()

# add_room(<folder> SHARED|STATIC [MOC] [USES <targets>] [HIDES <targets>])
# Makes the library vortil_<folder> of the sources in that folder. A main.cpp is left to its program.
function(add_room folder kind)
    cmake_parse_arguments(room "MOC" "" "USES;HIDES" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(vortil_${folder} ${kind} ${sources})
    set_target_properties(vortil_${folder} PROPERTIES AUTOMOC ${room_MOC})
    target_link_libraries(vortil_${folder} PUBLIC ${room_USES} PRIVATE ${room_HIDES})
    publish_headers(vortil_${folder} PUBLIC ${folder})
endfunction()
