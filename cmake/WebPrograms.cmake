# The two WebAssembly programs of the game, from the same objects as the native one:
# trailblade.js (+ .wasm, .data) for the page, with the assets and the font packed beside it and
# the store on IndexedDB; trailblade-node.js for Node, on the real file system, for scenarios.
set(web_dir "${CMAKE_SOURCE_DIR}/web")
set(font "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc")
if(NOT EXISTS "${font}")
  message(FATAL_ERROR "The page packs the font ${font}: install fonts-wqy-microhei (scripts/setup.sh)")
endif()
set(web_common -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=128MB -sTOTAL_STACK=1MB
    "-sEXPORTED_FUNCTIONS=_main,_malloc,_free" "-sEXPORTED_RUNTIME_METHODS=ccall,FS,UTF8ToString,addRunDependency,removeRunDependency")

target_link_options(trailblade PRIVATE ${web_common} -sENVIRONMENT=web -lidbfs.js
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
    "SHELL:--preload-file ${font}@${font}"
    "SHELL:--exclude-file *.py"
    "SHELL:--pre-js ${web_dir}/pre/sdl-audio.js")
set_target_properties(trailblade PROPERTIES SUFFIX ".js")
file(GLOB_RECURSE packed_assets CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/assets/*")
set_property(TARGET trailblade APPEND PROPERTY LINK_DEPENDS ${font} ${packed_assets} ${web_dir}/pre/sdl-audio.js)

add_executable(trailblade_node main.cpp)
target_link_libraries(trailblade_node PRIVATE trailblade_appcore)
target_link_options(trailblade_node PRIVATE ${web_common} -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1
    # Node has fetch, which cannot read a local file; a synchronous compile reads the file itself.
    -sWASM_ASYNC_COMPILATION=0
    "SHELL:--pre-js ${web_dir}/node/environment.js"
    "SHELL:--pre-js ${web_dir}/host/scripted-host.js")
set_target_properties(trailblade_node PROPERTIES OUTPUT_NAME "trailblade-node" SUFFIX ".js"
    LINK_DEPENDS "${web_dir}/node/environment.js;${web_dir}/host/scripted-host.js")

# The page's own files beside the program: the output folder is the whole site.
add_custom_target(trailblade_page ALL
                  COMMAND ${CMAKE_COMMAND} -E make_directory "$<TARGET_FILE_DIR:trailblade>/host"
                  COMMAND ${CMAKE_COMMAND} -E copy_if_different index.html page.css page.js "$<TARGET_FILE_DIR:trailblade>"
                  COMMAND ${CMAKE_COMMAND} -E copy_if_different host/page-host.js host/scripted-host.js
                          "$<TARGET_FILE_DIR:trailblade>/host"
                  WORKING_DIRECTORY "${web_dir}" VERBATIM)
