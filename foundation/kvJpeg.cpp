#include "kvJpeg.h"

#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>

namespace {
struct ErroJpeg
{
    jpeg_error_mgr pub;
    std::jmp_buf salto;
    char mensagem[JMSG_LENGTH_MAX];
};

void saidaErroJpeg(j_common_ptr cinfo)
{
    auto *erro = reinterpret_cast<ErroJpeg *>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, erro->mensagem);
    std::longjmp(erro->salto, 1);
}
} // namespace

QImage DecodificaJpeg(const QByteArray &dados, QString *erro)
{
    jpeg_decompress_struct cinfo;
    ErroJpeg falha;
    cinfo.err = jpeg_std_error(&falha.pub);
    falha.pub.error_exit = saidaErroJpeg;
    falha.mensagem[0] = 0;
    QImage imagem;
    if (setjmp(falha.salto)) {
        jpeg_destroy_decompress(&cinfo);
        if (erro)
            *erro = QString::fromLocal8Bit(falha.mensagem);
        return QImage();
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char *>(dados.constData()),
                 static_cast<unsigned long>(dados.size()));
    jpeg_read_header(&cinfo, TRUE);
    cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&cinfo);
    imagem = QImage(int(cinfo.output_width), int(cinfo.output_height), QImage::Format_RGB888);
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW linha = imagem.scanLine(int(cinfo.output_scanline));
        jpeg_read_scanlines(&cinfo, &linha, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return imagem;
}
