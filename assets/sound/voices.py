"""What the performers, the narrator and the show's host say.

Tones are written as they are spoken: 一 and 不 take the second or fourth tone before another syllable (yi4 qi3,
yi2 ding4, bu2 cuo4) and the light tone between a doubled verb (dian3 yi5 dian3).
"""

from baker.speech import spoken
from sound.cast import EMCEE, NARRATOR, PERFORMERS

PERFORMER_LINES = {
    "hi": ("ni3 hao3 ya5!", "hai1, kuai4 jin4 lai2!", "huan1 ying2 ni3!", "hei1, ni3 hao3!", "yi4 qi3 wan2 ba5!"),
    "happy": ("tai4 hao3 la5!", "wo3 hao3 xi3 huan5!", "zhen1 kai1 xin1!", "hao3 ye1!", "tai4 ku4 la5!"),
    "sad": ("ai1 ya1.", "wu1, wu1.", "zen3 me5 ban4 ne5?", "zao1 gao1.", "ai1 yo5."),
    "betouch": ("xi1 xi1, hao3 yang3!", "wa1, fei1 la5!", "qu4 na3 li3 ya5?", "ha1 ha1 ha1!",
                "hei1 hei1, zhen1 hao3 wan2!"),
}

NARRATION = {
    "praise01": "zhen1 hao3 kan4!",  # That looks lovely!
    "praise02": "ni3 zhen1 bang4!",  # You're great!
    "praise03": "tai4 piao4 liang5 la5!",  # So pretty!
    "incite01": "jia1 you2, jia1 you2!",  # Go, go!
    "incite02": "zai4 zhao3 yi5 zhao3 ba5!",  # Have another look!
    "incite03": "ni3 yi2 ding4 xing2!",  # You can do it!

    "aside_invite": "dian3 yi5 dian3 yao1 qing3 ka3, qu4 biao3 yan3 ba5!",  # Tap an invitation and go on stage!
    "aside_dress": "lai2 huan4 piao4 liang5 de5 yi1 fu5 ba5!",  # Let's put on pretty clothes!
    "aside_P001In": "qu4 zuo4 ge5 xin1 fa4 xing2 ba5!",  # Let's get a new hairstyle!
    "aside_P002In": "hua2 ban3 che1 bi3 sai4 kai1 shi3 la5!",  # The scooter race is on!
    "aside_P003In": "yi4 qi3 qu4 pai1 zhao4 ba5!",  # Let's go and take photos!
    "aside_P004In": "lai2 zuo4 yi4 zhang1 hai3 bao4 ba5!",  # Let's make a poster!
    "aside_P005In": "qu4 yan3 mo2 fa3 dian4 ying3 ba5!",  # Let's act in a magic film!
    "aside_P006In": "yi4 qi3 shou1 ji2 bao3 shi2 ba5!",  # Let's collect gems!

    "aside_tech01": "dian3 yi2 xia4, tiao4 guo4 qu4!",  # Tap to jump over it!
    "aside_tipsClash01": "ai1 ya1, xiao3 xin1!",  # Oops, careful!
    "aside_tipsClash02": "ji4 de5 tiao4 qi3 lai2 o5!",  # Remember to jump!
    "aside_tipsClash03": "mei2 guan1 xi5, ji4 xu4 jia1 you2!",  # Never mind, keep going!

    "aside_explain": "na3 zhang1 geng4 hao3 kan4? gei3 ta1 tou2 yi2 piao4 ba5!",  # Which is nicer? Vote for it!

    "aside_choosePose": "dian3 yi5 dian3 xiang4 ji1, pai1 zhang1 zhao4 pian4 ba5!",  # Tap the camera for a photo!
    "aside_diyRole": "ba3 zhao4 pian4 fang4 dao4 xi3 huan5 de5 di4 fang5!",  # Put the photo where you like!
    "aside_diyBack": "xuan3 yi2 ge5 bei4 jing3 ba5!",  # Choose a background!
    "aside_diyTitle": "zai4 xuan3 yi2 ge5 biao1 ti2 ba5!",  # Now choose a title!
    "aside_diyOrb": "tie1 shang4 piao4 liang5 de5 tie1 zhi3 ba5!",  # Add some pretty stickers!

    "aside_tipsTower": "yi4 qi3 lai2 zhuang1 shi4 mo2 fa3 ta3 ba5!",  # Let's decorate the magic tower!
    "aside_playmagic": "ba3 liang4 dian3 lian2 qi3 lai2, bian4 ge5 mo2 fa3!",  # Join the lights to cast a spell!
    "aside_gainfire": "fei1 qi3 lai2, shou1 ji2 ying2 huo3 chong2 ba5!",  # Fly and gather the fireflies!
    "aside_tipsShot": "dui4 zhun3 hua1 duo3, dian3 liang4 ta1 men5 ba5!",  # Aim at the flowers and light them up!
    "aside_achieve": "hua1 dou1 kai1 la5, ni3 zhen1 liao3 bu5 qi3!",  # They're all in bloom, you're amazing!

    "aside_match": "ba3 san1 ge5 yi2 yang4 de5 bao3 shi2 pai2 zai4 yi4 qi3!",  # Line up three gems of a kind!

    "op_scene01": "xiao3 zhen4 shang4 zhu4 zhe5 wu3 ge5 hao3 peng2 you5.",  # Five friends live in a little town.
    "op_scene02": "ta1 men5 dou1 xi3 huan5 biao3 yan3.",  # They all love to perform.
    "op_scene03": "you3 yi4 tian1, lai2 le5 yi4 feng1 xin4.",  # One day a letter came.
    "op_scene04": "cai2 yi4 da4 sai4 yao4 kai1 shi3 la5!",  # The talent show is about to begin!
    "op_scene05": "da4 jia1 gao1 xing4 de5 tiao4 le5 qi3 lai2.",  # They jumped for joy.
    "op_scene06": "ke3 shi4, hai2 mei2 zhun3 bei4 hao3 ne5.",  # But they aren't ready yet.
    "op_scene07": "ni3 yuan4 yi4 bang1 bang5 ta1 men5 ma5?",  # Will you help them?
    "op_scene08": "wo3 men5 yi4 qi3 chu1 fa1 ba5!",  # Off we go together!
}

ANNOUNCEMENTS = {
    "emcee_result": "xian4 zai4, qing3 ping2 wei3 liang4 deng1!",  # Judges, your lights please!
    "emcee_congratulate_01": "quan2 bu4 liang4 deng1, gong1 xi3 ni3!",  # All lights on, congratulations!
    "emcee_congratulate_02": "biao3 xian4 bu2 cuo4, ji4 xu4 jia1 you2!",  # Well done, keep it up!
}

for occasion, lines in PERFORMER_LINES.items():
    for number, (performer, words) in enumerate(zip(PERFORMERS, lines), 1):
        spoken(f"role{number:02}_{occasion}", performer, words)

for speaker, script in ((NARRATOR, NARRATION), (EMCEE, ANNOUNCEMENTS)):
    for stem, words in script.items():
        spoken(stem, speaker, words)
