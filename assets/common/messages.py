"""The message tables, one file a language."""

from xml.sax.saxutils import quoteattr

from baker import file

LANGUAGE_SUFFIXES = ("", "_Chinese", "_French", "_Korean")
MESSAGES = {
    "P003:rater": ("And now, the judges!", "请评委亮灯！", "Place au jury !", "심사 결과를 볼까요?"),
    "P036:button_back": ("Back", "返回", "Retour", "돌아가기"),
    "P036:button_next": ("Continue", "继续", "Continuer", "계속"),
    "P037:tiplevelup": ("Reach level %d to wear this!", "升到%d级\n就能穿啦！",
                        "Atteins le niveau %d pour le porter !", "%d레벨이 되면 입을 수 있어요!"),
    "info:contact_us": ("Contact us", "联系我们", "Nous contacter", "문의하기"),
    "info:like_us": ("Like us", "关注我们", "Nous suivre", "좋아요"),
    "info:rate_us": ("Rate us", "给个好评", "Nous noter", "평가하기"),
    "snapshot:email": ("E-mail", "邮件", "E-mail", "이메일"),
    "snapshot:photos": ("Album", "相册", "Album", "앨범"),
    "snapshot:share": ("Share", "分享", "Partager", "공유"),
}

for column, suffix in enumerate(LANGUAGE_SUFFIXES):
    rows = "".join(f"  <Row Key={quoteattr(key)} Text={quoteattr(texts[column])}/>\n"
                   for key, texts in MESSAGES.items())
    file(f"configXml/MessageTemplate{suffix}.xml",
         f'<?xml version="1.0" encoding="UTF-8"?>\n<XML_TABLE>\n{rows}</XML_TABLE>\n')
