# The message classes of the model file, generated from plotweave.proto.

set(PLOTWEAVE_GENERATED_DIR ${PROJECT_BINARY_DIR}/generated)
set(records ${PLOTWEAVE_GENERATED_DIR}/plotweave/base/plotweave.pb)
set(schema ${PROJECT_SOURCE_DIR}/src/plotweave/base/plotweave.proto)

file(MAKE_DIRECTORY ${PLOTWEAVE_GENERATED_DIR})
add_custom_command(
    OUTPUT ${records}.h ${records}.cc
    COMMAND protobuf::protoc --proto_path=${PROJECT_SOURCE_DIR}/src --cpp_out=${PLOTWEAVE_GENERATED_DIR} ${schema}
    DEPENDS ${schema}
    COMMENT "Generating the model file's message classes")

add_library(plotweave_records OBJECT ${records}.cc)
target_include_directories(plotweave_records PRIVATE ${PLOTWEAVE_GENERATED_DIR})
target_link_libraries(plotweave_records PRIVATE protobuf::libprotobuf)
