#include "kvJpeg.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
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

QByteArray CodificaJpeg(const QImage &imagem, int qualidade)
{
    if (imagem.isNull())
        return QByteArray();
    const QImage rgb = imagem.convertToFormat(QImage::Format_RGB888);
    jpeg_compress_struct cinfo;
    ErroJpeg falha;
    cinfo.err = jpeg_std_error(&falha.pub);
    falha.pub.error_exit = saidaErroJpeg;
    unsigned char *saida = nullptr;
    unsigned long tamanho = 0;
    if (setjmp(falha.salto)) {
        jpeg_destroy_compress(&cinfo);
        free(saida);
        return QByteArray();
    }
    jpeg_create_compress(&cinfo);
    jpeg_mem_dest(&cinfo, &saida, &tamanho);
    cinfo.image_width = JDIMENSION(rgb.width());
    cinfo.image_height = JDIMENSION(rgb.height());
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, qualidade, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW linha = const_cast<JSAMPROW>(rgb.constScanLine(int(cinfo.next_scanline)));
        jpeg_write_scanlines(&cinfo, &linha, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    QByteArray r(reinterpret_cast<const char *>(saida), qsizetype(tamanho));
    free(saida);
    return r;
}
